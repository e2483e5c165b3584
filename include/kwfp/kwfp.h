// Everything a client of KwFp needs. All texts are GBK bytes.
#pragma once

#include "kwfp/facade.h"
#include "kwfp/markup.h"
#include "kwfp/records.h"
#include "kwfp/version.h"
