#pragma once
// The service components that scene and layout files name.
void RegisterServicesComponents();
