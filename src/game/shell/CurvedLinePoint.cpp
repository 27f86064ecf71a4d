#include "game/shell/CurvedLinePoint.h"

// A marker only: everything it has is declared in the header.
