#pragma once

class PhoneMode;
class QMenu;

// The teacher frees a roster name that the wrong child took: a list of the named
// children seated now under the class menu, where one click frees one. The phone
// that held it goes back to the names. Nothing is added while no child sits by name.
void addFreeNameMenu(QMenu &menu, PhoneMode &phones);
