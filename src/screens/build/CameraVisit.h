#pragma once

// Turns to the shop's page and flies the camera to something in the shop. A moment later `guide` hands the camera back.

namespace mg {

class Component;
class PlacedObjectDisplay;
class RestockerObject;

void VisitWithCamera(Component& guide, const PlacedObjectDisplay& object);
void VisitWithCamera(Component& guide, const RestockerObject& vehicle);

}  // namespace mg
