// Saving a category: the category file and the symbol file beside it.
#pragma once

class TForm1;

// Asks for the category file's name, proposing the category name, and writes the line list to it and
// the category symbol to "<category name>.bmp" in that folder. Cancelling writes nothing.
void KategorieSpeichern(TForm1& form);
