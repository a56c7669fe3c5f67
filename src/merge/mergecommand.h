#pragma once
// "quillora-qr --merge DATA --export OUT PROJECT ...": the merge run from the command line with
// its own GUI application object (fonts), on the offscreen platform, never showing a window.

// Whether the command line asks for a merge.
bool isMergeCommand(int argc, char** argv);
// Runs it; returns the process exit code (see MergeExit).
int runMergeCommandLine(int argc, char** argv);
