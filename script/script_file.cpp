#include "script/script_file.h"
