#pragma once
// The board's shared shapes, each built once and shared by every piece that shows it, so a whole stage goes out
// in a few instanced draws. Every side shape is made for the Up side of a cell centred on the origin; pieces of
// the other sides turn it by their quarter turns.
#include "engine/render/MeshData.h"

namespace Game::BoardMeshes {

// Block cells
const Engine::SharedMesh& CellFloor();        // the square floor
const Engine::SharedMesh& CellPlanks();       // faint planks over it
const Engine::SharedMesh& HalfPlanks();       // over the UR triangle
const Engine::SharedMesh& RoundPlanks();      // over the UR rounded body
const Engine::SharedMesh& Wall();             // a thick wall along the Up side, overlapping at both corners
const Engine::SharedMesh& DoorOutsideLeaf();  // the quarter disc that sticks out past the side
const Engine::SharedMesh& DoorOutsideWall();  // the wall beside the opening, with the leaf's outline
const Engine::SharedMesh& DoorInsideSocket(); // the dashed socket that takes an outside door exactly
const Engine::SharedMesh& DoorInsideWall();
const Engine::SharedMesh& DoorInsideFill();
const Engine::SharedMesh& PartitionLeaves(); // two sliding leaves in the opening
const Engine::SharedMesh& PartitionWall();
const Engine::SharedMesh& EntranceLeaf(); // one leaf of a double door, hinged at the cell's outer corner
const Engine::SharedMesh& EntranceWall();
const Engine::SharedMesh& EntranceLeafMirrored(); // the right half, hinged at the other corner
const Engine::SharedMesh& EntranceWallMirrored();
const Engine::SharedMesh& HalfFloor();  // the UR triangle
const Engine::SharedMesh& HalfWall();   // the UR triangle's cut edge
const Engine::SharedMesh& RoundFloor(); // the UR rounded body
const Engine::SharedMesh& RoundWall();  // its arc

// Grid cells
const Engine::SharedMesh& GridFloor();
const Engine::SharedMesh& GridHalf();
const Engine::SharedMesh& GridRound();
const Engine::SharedMesh& GridDoor(); // a dashed quarter disc past the Up edge
const Engine::SharedMesh& GridDoorFill();

// The rounded card the tray's rooms rest on.
const Engine::SharedMesh& TrayCard();

// Gimmicks
// The lower-left quarter of a locked cell: its shade, its rounded outline corner, and the outline along its left
// or its lower side.
const Engine::SharedMesh& LockShade();
const Engine::SharedMesh& LockCorner();
const Engine::SharedMesh& LockEdgeLeft();
const Engine::SharedMesh& LockEdgeDown();
// The padlock that carries a lock's or a box's count on its body; the outline is the rim and the shackle.
inline constexpr glm::vec2 PadlockBodySize{0.5f, 0.4f};
const Engine::SharedMesh& PadlockBody();
const Engine::SharedMesh& PadlockOutline();
const Engine::SharedMesh& BoxBody();
const Engine::SharedMesh& BombBody();
const Engine::SharedMesh& Burst();
const Engine::SharedMesh& Dot(); // a flat round dot of radius 0.5
const Engine::SharedMesh& LabelCard();
const Engine::SharedMesh& Pin();
const Engine::SharedMesh& Arrow();

} // namespace Game::BoardMeshes
