#pragma once
// Reference values of the cylinder functions from Boost.Math at 50 decimal digits: a code base
// apart from ours, and far more digits than the extended results it checks. Defined in one
// source file, since the multiprecision templates are costly to compile.
#include "core/Extended.h"

namespace orvelta::testing_support {

Extended ReferenceJ(Extended nu, Extended x);
Extended ReferenceY(Extended nu, Extended x);
Extended ReferenceI(Extended nu, Extended x);
Extended ReferenceK(Extended nu, Extended x);

}  // namespace orvelta::testing_support
