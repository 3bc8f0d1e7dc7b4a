#include "engine/host/DriverLeakSuppression.h"
