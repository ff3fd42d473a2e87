#include "menu/skin_collector.h"
