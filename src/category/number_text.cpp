// Reading and writing number texts.
#include "category/number_text.h"
