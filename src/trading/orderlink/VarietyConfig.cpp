#include "trading/orderlink/VarietyConfig.h"

IMPLEMENT_DYNAMIC(CVarietyConfig, CObject)
