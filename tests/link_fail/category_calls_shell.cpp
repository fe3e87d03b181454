// SPDX-License-Identifier: GPL-3.0-or-later
// Must not link as a part of the category room: it calls up into the shell, with the routine declared
// here by hand, so that no include shows the call.
class TForm1;

void endRecovery(TForm1& form);

void closeFromBelow(TForm1& form) { endRecovery(form); }
