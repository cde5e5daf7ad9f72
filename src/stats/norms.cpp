#include "vrks/stats.h"
