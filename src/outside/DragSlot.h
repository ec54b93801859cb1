#pragma once
class DragSlot;
