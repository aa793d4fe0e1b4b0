#pragma once
// The mediation SDK's description of one loaded or shown ad.
#include <string>

struct MediationAdInfo {
  std::string AdUnitIdentifier;
  std::string NetworkName;  // the ad network that filled it
  std::string Placement;
  double Revenue = 0;  // what one impression of it pays, in US dollars
};
