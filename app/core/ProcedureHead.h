#pragma once
// The C function of a custom block. The generated program declares and defines it with this
// head and the raw-code block under the block's hat shows the same head, so code typed against
// what is shown builds.

#include <QList>
#include <QString>
#include <QStringList>

// The kinds of the slots of a custom block's spec, in order: the second character of every
// "%x" word after the name ('n', 'b', 's' ...).
QList<QChar> procedureSlotKinds(const QString &spec);

// A user-given name as a C identifier: ASCII letters, digits and "_" stay, any other character
// becomes "_x" and its code in hexadecimal, so that distinct names stay distinct.
QString cIdentifier(const QString &name);

// "void _go(const char* _a,float _b)": one parameter per slot, because every call passes one
// value per slot; a text slot takes a const char*, a boolean slot a bool, any other a float. A
// slot without a name is numbered ("_p2"), and a name used twice gets a suffix ("_a_2").
QString procedureCHead(const QString &spec, const QStringList &argNames);
