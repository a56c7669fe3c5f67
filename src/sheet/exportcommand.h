#pragma once
// "quillora-qr --export OUT PROJECT": the project's sheet written as a picture or HTML page
// without any window. Runs on the offscreen platform unless QT_QPA_PLATFORM names another one.

// Whether the command line asks for an export.
bool isExportCommand(int argc, char** argv);
// Runs the export with its own application object (no window is shown); returns the process exit
// code (0 done, 1 failed, 2 wrong arguments) after printing any error to standard error.
int runExportCommand(int argc, char** argv);
