// What the channel tests and their peer process agree on: the orders that end the peer.
#pragma once

constexpr int kPeerOrderBytes = 8;
constexpr const char* kPeerQuit = "PEERQUIT";
constexpr const char* kPeerDie = "PEERDIE!";
