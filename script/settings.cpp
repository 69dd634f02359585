#include "script/settings.h"
