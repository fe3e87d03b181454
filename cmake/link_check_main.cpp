// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of a room's link check: the program is linked, never run; its room is what it checks.
int main() { return 0; }
