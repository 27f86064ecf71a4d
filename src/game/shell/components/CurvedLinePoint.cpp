#include "game/shell/components/CurvedLinePoint.h"

// A marker only: everything it has is declared in the header.
