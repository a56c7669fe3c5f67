#pragma once
// The bash completion of quillora-qr, written from its option table: after a dash the options,
// after an option its values (words, or files by extension), elsewhere project files.
#include "platform/core/commandline.h"

#include <QString>

QString bashCompletion(const CliTable& table);
