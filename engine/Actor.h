#pragma once

class Node;

// Anything the game updates once per step. It owns the node getNode returns; the game makes that
// node a root of the scene and knows the object is over when the node is dead.
class Actor {
public:
    virtual ~Actor();

    virtual Node* getNode() = 0;
    virtual void update() = 0;
};
