#pragma once

// The gimmicks that act on their own once per turn, with their stored
// numbers. The kind enumeration, the factory switch and the tests that visit
// every kind expand from this one list; the system makes them in this order.
//
//   X(Name, Number)  ->  ZKGimmickProcessKind::Name, class ZKGimmickProcess_Name
#define ZK_GIMMICK_PROCESS_KINDS(X)                                                                          \
    X(Chocolate, 1)                                                                                          \
    X(PowerOutlet, 2)                                                                                        \
    X(Cannon, 3)                                                                                             \
    X(SPCannon, 4)
