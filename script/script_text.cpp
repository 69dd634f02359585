#include "script/script_text.h"
