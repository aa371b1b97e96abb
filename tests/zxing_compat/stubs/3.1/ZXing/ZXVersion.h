#pragma once
#include "Version.h"
#warning "ZXVersion.h is deprecated, include ZXing/Version.h instead"
