#include "services/native/NativeCallUnity.h"

#include "engine/NativeBridge.h"
#include "engine/Scene.h"
#include "services/SDKManager.h"

void NativeCallUnity::InitAdsMethod() { SDKManager::InitAds(); }

void NativeCallUnity::RegisterComponent() {
  engine::ComponentRegistry::Instance().Register<NativeCallUnity>("NativeCallUnity");
  engine::NativeMessages::Register(engine::PhoneNative::kInitAdsMethod, &NativeCallUnity::InitAdsMethod);
}
