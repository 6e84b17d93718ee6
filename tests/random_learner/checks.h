#pragma once

class Learner;

// Registers the invariants of every window with the learner.
void addWindowChecks(Learner& learner);
