// The cup's skeletal faucet and water, and its pearl bodies.
#include "game/making/Cup.h"

void Cup::PlayFaucet(const std::string& /*animation*/, bool /*loop*/) {}
void Cup::PlayWater(const std::string& /*animation*/, bool /*loop*/) {}
void Cup::SetWaterVisible(bool /*visible*/) {}
void Cup::OnStrawIn() {}
void Cup::CloseAllBox() {}
void Cup::CloseCollider() {}
