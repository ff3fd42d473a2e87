#include "menu/www_block.h"
