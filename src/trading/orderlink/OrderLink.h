// The order links of the three account slots: one COrderSocket per slot, made by the first
// OpenOrderLink of the slot and deleted by CloseOrderLink, and the settings every link is opened
// with. Links need the cipher module of the installation folder and the push key of the
// per-user registry store (value "PushKey", 8 ASCII digits, under kOrderLinkKey), which the
// order server shares. User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "net/ConnectorProxy.h"

class COrderSocket;

constexpr const char* kOrderLinkKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Settings\\OrderLink";
constexpr const char* kPushKeyValue = "PushKey";
constexpr int kOrderLinkSlots = 3;
constexpr unsigned kOrderLinkIdleSeconds = 15;
constexpr unsigned kOrderLinkRetrySeconds = 2;

// Makes sure the slot has a link, applies the settings and starts connecting to the account's
// servers (slot 0's when the account has none); false when no attempt started: no cipher
// module or push key (after a message), no account, no address.
bool OpenOrderLink(int nSlot);
// 1 when the slot's link is connected, else 0; with bConnect a missing link is opened and an
// unconnected one starts a new attempt (the result is still 0).
int CheckOrderLink(int nSlot, bool bConnect);
// Disconnects and deletes the slot's link; nothing while it is connecting.
void CloseOrderLink(int nSlot);
// Deletes every link, connecting or not: for the end of the trading data.
void ReleaseOrderLinks();
// The slot's link, or null.
COrderSocket* GetOrderLink(int nSlot);
// The order pane's answer to a re-login request: the slot's link logs in with its account's
// kept texts; nothing while the account holds no password (a failed login forgot it).
void ReloginOrderLink(int nSlot);

// The proxy the login dialog keeps; taken by each OpenOrderLink.
void SetOrderLinkProxy(const tagCONNECTOR_PROXY& proxy);

// The push key of the registry store; false when it is missing or not 8 ASCII digits.
bool ReadPushKey(std::string& rKey);

// Told whenever a link comes up or goes down (the login dialog and the order pane show it).
using LinkStateListener = std::function<void(bool bConnected, int nSlot)>;
int AddLinkStateListener(LinkStateListener listener);
void RemoveLinkStateListener(int nId);
void NotifyLinkState(bool bConnected, int nSlot);
