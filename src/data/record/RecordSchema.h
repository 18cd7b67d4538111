#pragma once

#include <QList>

// The record file's schema as the steps that build it: step n brings a file at
// version n to version n + 1 (PRAGMA user_version). A step is never changed once
// released; a change of the schema is a new step at the end.
namespace recordschema {

QList<const char *> migrations();

} // namespace recordschema
