// DeviceDouble is defined in its header: its calls only hand back the fields a test set.
#include "platform/DeviceDouble.h"
