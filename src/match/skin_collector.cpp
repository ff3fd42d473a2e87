#include "match/skin_collector.h"
