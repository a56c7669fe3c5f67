#pragma once
// Component streams of the element controls: which properties each control class stores, with
// their defaults, in one table. A new element kind extends the table in classcodec.cpp with its
// class and property list; the writer, the reader and every stream of the program follow.
#include "platform/core/controlprops.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace storage {

// Class name of the control an element kind creates ("TLabel" for 2, "TShape" for 61..69, ...);
// empty for the project node, groups and unknown kinds.
std::optional<QString> classNameForKind(int kind);
bool isKnownControlClass(const QString& className);

// A control of `className` with every property at its default.
std::optional<ControlRecord> defaultControl(const QString& className);

// The component stream ("TPF0" ...) of a control: Left, Height, Top, Width, then every property
// of its class that differs from its default.
QByteArray writeControl(const ControlRecord& control);

enum class PictureDecode {
    Now,  // the control's picture is decoded at the size the control shows it
    Later // left holding its checked bytes; the reader of the whole stream decodes it
};

// Reads a component stream into a control of `className`, starting from the class's defaults;
// the class named inside the stream is not consulted, the control's name is the stream's.
// Throws DecodeError naming a property the class does not have or a value of the wrong type,
// or a picture that does not decode in the format its class declares.
ControlRecord readControl(const QByteArray& stream, const QString& className,
                          PictureDecode pictures = PictureDecode::Now);

} // namespace storage
