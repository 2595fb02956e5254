/*
 * Turns a target's index into its encoding, with aAnsi where the table holds null.
 */
#include "run/targets.h"

namespace trovane {

const TEncoding* TargetEncoding(int aIndex, const TEncoding* aAnsi)
{
    if (!IsTarget(aIndex))
        return nullptr;
    const auto encoding = kTargets[aIndex].Encoding;
    return encoding ? encoding() : aAnsi;
}

} // namespace trovane
