#pragma once

class QDialog;

// Shows a dialog modally and, once it is closed, gives activation back to the window that had it.
// Without a window manager nothing else does: no window would be active afterwards, menu keys would
// go astray, and new child windows would open behind the others. The dialog's answer is returned.
int execGivingActivationBack(QDialog &dialog);
