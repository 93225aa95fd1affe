// The system calls under CAsyncSocket, in WinSock's terms: a failing call returns -1 (or false)
// and leaves the WinSock error in WSAGetLastError. Descriptors are non-blocking and
// close-on-exec; a send never raises SIGPIPE.
#pragma once

#include <cstddef>
#include <string>

#include "platform/sys/SocketAddress.h"

// A TCP socket, dual-stack IPv6 where the system has IPv6 (*pIPv6 tells), else IPv4.
int OpenStreamSocket(bool* pIPv6);
// A fresh TCP socket under the same descriptor number, for the next address to try.
bool ReopenStreamSocket(int fd, bool* pIPv6);
// Starts the connection: true when it is under way or done; false with WSAEAFNOSUPPORT for an
// IPv6 address on an IPv4 socket, or the system's refusal.
bool StartConnect(int fd, bool bSocketIPv6, const tagSOCKET_ADDRESS& address, UINT nPort);
long SendOnSocket(int fd, const void* data, std::size_t size);
long ReceiveOnSocket(int fd, void* data, std::size_t size);
// Waits up to nTimeoutMs until a send can take bytes: 1 then (also when an error waits, which
// the next send reports), 0 on time-out, -1 on failure.
int WaitSocketWritable(int fd, int nTimeoutMs);
bool SetSocketOption(int fd, int nLevel, int nOption, const void* value, int nSize);
// nHow: 0 receives, 1 sends, 2 both.
bool ShutDownSocket(int fd, int nHow);
// The local end's address as text (an IPv4-mapped IPv6 address as dotted IPv4) and port.
bool LocalSocketName(int fd, std::string& strAddress, UINT& nPort);
void CloseSocket(int fd);
