#pragma once
// The key every project and checkpoint file is enciphered with while the user has not switched
// on a key of their own. Files written under one default key cannot be read under another, so
// the value is a product setting: a built-in value that the environment variable
// QUILLORA_DEFAULT_KEY replaces for a whole installation.
#include <QByteArray>

// The built-in default key (ten lower-case Latin letters).
inline constexpr char kBuiltInProjectKey[] = "lunaverdak";

// The default key in force: QUILLORA_DEFAULT_KEY when set and not empty, else the built-in one.
QByteArray DefaultProjectKey();
