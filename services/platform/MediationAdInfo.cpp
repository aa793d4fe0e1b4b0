/*
 * Formats an ad's fields on one line, with the revenue at seven decimals: 0.0125 appears as
 * 0.0125000.
 */
#include "services/platform/MediationAdInfo.h"

#include <cstdio>

std::string MediationAdInfo::ToString() const {
  char revenue[32];
  std::snprintf(revenue, sizeof revenue, "%.7f", Revenue);
  return "[MediationAdInfo adUnitIdentifier: " + AdUnitIdentifier + ", networkName: " + NetworkName +
         ", placement: " + Placement + ", revenue: " + revenue + "]";
}
