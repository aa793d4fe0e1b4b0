#pragma once
// The framework's components that layouts name, and their animation events.
namespace KorvoSDK {

void RegisterFrameworkComponents();

}  // namespace KorvoSDK
