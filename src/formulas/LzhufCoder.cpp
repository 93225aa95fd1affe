/*
 * Compresses and expands byte blocks by replacing repeats with references into a ring of recent
 * bytes and coding the result with variable-length codes. Encode searches the ring through binary
 * trees of strings, one tree per first byte, and sends each literal or match length through a
 * Huffman tree that is adjusted after every symbol; Decode replays the same adjustments. Both
 * directions must therefore start from the same tree and the same space-filled ring, and change
 * them in the same order. The public methods reset the shared State and set its source or sink
 * before running.
 */
#include "formulas/LzhufCoder.h"

#include <array>
#include <cstring>

namespace {

constexpr int kNil = CLzhufCoder::N;                 // "no node" in the match trees
constexpr int kRingStart = CLzhufCoder::N - CLzhufCoder::F;  // 4036
constexpr int kPositionCodes = 64;                   // codes of the upper 6 position bits

// Code lengths of the upper six position bits: 1 of 3 bits, 3 of 4, 8 of 5, 12 of 6, 24 of 7,
// 16 of 8; codes are assigned in increasing order as left-aligned bytes.
constexpr std::array<BYTE, kPositionCodes> MakePositionLengths()
{
    std::array<BYTE, kPositionCodes> len{};
    constexpr int counts[] = {1, 3, 8, 12, 24, 16};
    int k = 0;
    for (int i = 0; i < 6; ++i) {
        for (int n = 0; n < counts[i]; ++n)
            len[k++] = static_cast<BYTE>(3 + i);
    }
    return len;
}
constexpr auto kPosLen = MakePositionLengths();

constexpr std::array<BYTE, kPositionCodes> MakePositionCodes()
{
    std::array<BYTE, kPositionCodes> code{};
    int next = 0;
    for (int i = 0; i < kPositionCodes; ++i) {
        code[i] = static_cast<BYTE>(next);
        // A code of n bits owns 2^(8-n) leading byte values: the 3-bit code takes 0x00 to 0x1F, so
        // the first 4-bit code starts at 0x20. The 64 spans fill all 256 values exactly.
        next += 1 << (8 - kPosLen[i]);
    }
    return code;
}
constexpr auto kPosCode = MakePositionCodes();

// The decoder's inverse tables: for each leading byte, the upper six bits and the code length.
struct PositionDecodeTables {
    std::array<BYTE, 256> upper{};
    std::array<BYTE, 256> length{};
};
constexpr PositionDecodeTables MakePositionDecodeTables()
{
    PositionDecodeTables t;
    for (int i = 0; i < kPositionCodes; ++i) {
        const int span = 1 << (8 - kPosLen[i]);
        for (int b = kPosCode[i]; b < kPosCode[i] + span; ++b) {
            t.upper[b] = static_cast<BYTE>(i);
            t.length[b] = kPosLen[i];
        }
    }
    return t;
}
constexpr PositionDecodeTables kPosDecode = MakePositionDecodeTables();

static_assert(kPosCode[0] == 0x00 && kPosCode[1] == 0x20 && kPosCode[4] == 0x50 && kPosCode[5] == 0x58);
static_assert(kPosCode[kPositionCodes - 1] == 0xFF);

}  // namespace

struct CLzhufCoder::State {
    // Ring with the first F - 1 bytes mirrored past its end, so matches compare straight on.
    BYTE text[N + F - 1];
    int lson[N + 1];
    int rson[N + 257];  // N + 1 .. N + 256 are the roots, one per first byte
    // Index N (kNil) is a real slot here, because relinking writes dad[kNil] for an absent child
    // instead of testing for it.
    int dad[N + 1];
    int matchPosition;
    int matchLength;

    unsigned freq[T + 1];   // freq[T] is a sentinel above every count
    int prnt[T + N_CHAR];   // parents of the nodes; prnt[T + c] locates the leaf of symbol c
    int son[T];             // left child of each node, or T + symbol for a leaf

    // Sink.
    BYTE* out;
    size_t outCapacity;
    size_t outCount;
    unsigned putBuf;
    int putLen;

    // Source.
    const BYTE* in;
    size_t inLength;
    size_t inPos;
    unsigned getBuf;
    int getLen;

    void Reset();
    void StartHuff();
    void Reconstruct();
    void Update(int c);

    void InitTree();
    void InsertNode(int r);
    void DeleteNode(int p);

    void PutByte(BYTE b);
    void PutBits(unsigned long long code, int len);
    void FlushBits();
    void EncodeChar(int c);
    void EncodePosition(int c);

    int GetBit();
    int GetByte();
    int DecodeChar();
    int DecodePosition();

    void Encode(const BYTE* src, size_t srcLen);
    void Decode();
};

void CLzhufCoder::State::Reset()
{
    // Plain memset works because State holds only arrays, numbers and raw pointers; it also clears
    // the source and sink, so callers set those afterwards.
    std::memset(this, 0, sizeof(*this));
}

// --- adaptive Huffman code ---------------------------------------------------------------

void CLzhufCoder::State::StartHuff()
{
    for (int i = 0; i < N_CHAR; ++i) {
        freq[i] = 1;
        son[i] = i + T;
        prnt[i + T] = i;
    }
    // Neighbours are joined in pairs, so nodes stay sorted by count and the children of a node are
    // always son[j] and son[j] + 1: node 314 gets children 0 and 1 with count 2.
    for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
        freq[j] = freq[i] + freq[i + 1];
        son[j] = i;
        prnt[i] = prnt[i + 1] = j;
    }
    freq[T] = 0xFFFF;
    prnt[R] = 0;
}

// Rebuilds the tree with halved counts once the root count reaches MAX_FREQ.
void CLzhufCoder::State::Reconstruct()
{
    int j = 0;
    for (int i = 0; i < T; ++i) {
        if (son[i] >= T) {
            // Rounding up keeps a count of 1 at 1, so no leaf drops to zero; j never passes i, so
            // the leaves can be packed in place.
            freq[j] = (freq[i] + 1) / 2;
            son[j] = son[i];
            ++j;
        }
    }
    for (int i = 0, k = 0, jj = N_CHAR; jj < T; i += 2, ++jj) {
        const unsigned f = freq[jj] = freq[i] + freq[i + 1];
        // The search stops at i + 1 at the latest, since f is at least freq[i + 1]. Insertion
        // therefore lands at i + 2 or higher and never moves children that are already linked.
        for (k = jj - 1; f < freq[k]; --k) {
        }
        ++k;
        const size_t moved = static_cast<size_t>(jj - k);
        std::memmove(&freq[k + 1], &freq[k], moved * sizeof(freq[0]));
        freq[k] = f;
        std::memmove(&son[k + 1], &son[k], moved * sizeof(son[0]));
        son[k] = i;
    }
    // The shifts above left the parent links stale, so they are all rebuilt from son; a leaf has
    // one link to set, an inner node's pair two.
    for (int i = 0; i < T; ++i) {
        const int k = son[i];
        if (k >= T)
            prnt[k] = i;
        else
            prnt[k] = prnt[k + 1] = i;
    }
}

// Counts one more use of symbol c and restores the order of the counts along its path.
void CLzhufCoder::State::Update(int c)
{
    if (freq[R] == MAX_FREQ)
        Reconstruct();
    c = prnt[c + T];
    do {
        const unsigned k = ++freq[c];
        int l = c + 1;
        // The count has outgrown its neighbour, so the node swaps with the last one holding a
        // smaller count. With counts 1, 1, 1, 2 and node 0 raised to 2, l stops at 2 and the
        // counts become 1, 1, 2, 2. The sentinel freq[T] stops the scan at the root.
        if (k > freq[l]) {
            while (k > freq[++l]) {
            }
            --l;
            freq[c] = freq[l];
            freq[l] = k;

            const int i = son[c];
            prnt[i] = l;
            if (i < T)
                prnt[i + 1] = l;
            const int j = son[l];
            son[l] = i;
            prnt[j] = c;
            if (j < T)
                prnt[j + 1] = c;
            son[c] = j;
            // The climb goes on from the new place, as the parent there is the one that gained a
            // use.
            c = l;
        }
    } while ((c = prnt[c]) != 0);
}

// --- match trees ---------------------------------------------------------------------------

void CLzhufCoder::State::InitTree()
{
    for (int i = N + 1; i <= N + 256; ++i)
        rson[i] = kNil;
    for (int i = 0; i < N; ++i)
        dad[i] = kNil;
}

// Inserts the string at r into the tree of its first byte and leaves the longest match (the
// nearest among equally long ones) in matchPosition / matchLength.
void CLzhufCoder::State::InsertNode(int r)
{
    int cmp = 1;
    const BYTE* key = &text[r];
    int p = N + 1 + key[0];
    rson[r] = lson[r] = kNil;
    matchLength = 0;
    for (;;) {
        if (cmp >= 0) {
            if (rson[p] == kNil) {
                rson[p] = r;
                dad[r] = p;
                return;
            }
            p = rson[p];
        } else {
            if (lson[p] == kNil) {
                lson[p] = r;
                dad[r] = p;
                return;
            }
            p = lson[p];
        }
        int i = 1;
        for (; i < F; ++i) {
            cmp = key[i] - text[p + i];
            if (cmp != 0)
                break;
        }
        if (i > THRESHOLD) {
            // The stored position is the distance back less one: with r = 5 and p = 4090 the
            // masked difference is 11, giving 10, and the decoder steps back 10 + 1 to 4090.
            const int distance = ((r - p) & (N - 1)) - 1;
            if (i > matchLength) {
                matchPosition = distance;
                matchLength = i;
                if (matchLength >= F)
                    break;
            }
            if (i == matchLength && distance < matchPosition)
                matchPosition = distance;
        }
    }
    // A full-length match: the new string takes the old node's place.
    dad[r] = dad[p];
    lson[r] = lson[p];
    rson[r] = rson[p];
    dad[lson[p]] = r;
    dad[rson[p]] = r;
    // The right link is tested first because dad[p] may be a root, whose index lies beyond lson.
    if (rson[dad[p]] == p)
        rson[dad[p]] = r;
    else
        lson[dad[p]] = r;
    dad[p] = kNil;
}

void CLzhufCoder::State::DeleteNode(int p)
{
    if (dad[p] == kNil)
        return;
    int q;
    if (rson[p] == kNil) {
        q = lson[p];
    } else if (lson[p] == kNil) {
        q = rson[p];
    } else {
        // With two children, the largest string of the left subtree takes the place of p, which
        // keeps both sides ordered. If lson[p] has no right child it is that string itself and
        // keeps its own left subtree.
        q = lson[p];
        if (rson[q] != kNil) {
            do {
                q = rson[q];
            } while (rson[q] != kNil);
            rson[dad[q]] = lson[q];
            dad[lson[q]] = dad[q];
            lson[q] = lson[p];
            dad[lson[p]] = q;
        }
        rson[q] = rson[p];
        dad[rson[p]] = q;
    }
    dad[q] = dad[p];
    if (rson[dad[p]] == p)
        rson[dad[p]] = q;
    else
        lson[dad[p]] = q;
    dad[p] = kNil;
}

// --- bit output ----------------------------------------------------------------------------

void CLzhufCoder::State::PutByte(BYTE b)
{
    if (outCount < outCapacity)
        out[outCount] = b;
    ++outCount;
}

// Appends the low len bits of code, most significant first.
void CLzhufCoder::State::PutBits(unsigned long long code, int len)
{
    while (len-- > 0) {
        putBuf = (putBuf << 1) | static_cast<unsigned>((code >> len) & 1);
        if (++putLen == 8) {
            PutByte(static_cast<BYTE>(putBuf));
            putBuf = 0;
            putLen = 0;
        }
    }
}

void CLzhufCoder::State::FlushBits()
{
    // The last byte is padded with zero bits on the right: pending bits 101 go out as 0xA0.
    if (putLen > 0)
        PutByte(static_cast<BYTE>(putBuf << (8 - putLen)));
    putBuf = 0;
    putLen = 0;
}

void CLzhufCoder::State::EncodeChar(int c)
{
    // The path from the leaf up to the root, read backwards. Paths stay far below 64 bits:
    // counts are halved before the root reaches MAX_FREQ.
    unsigned long long code = 0;
    int len = 0;
    int k = prnt[c + T];
    do {
        // Siblings sit at an even index and the next odd one, so the low bit of k tells which
        // child was taken; DecodeChar adds the same bit to son.
        code |= static_cast<unsigned long long>(k & 1) << len;
        ++len;
    } while ((k = prnt[k]) != R);
    PutBits(code, len);
    Update(c);
}

void CLzhufCoder::State::EncodePosition(int c)
{
    // Position 100 has upper part 1 and low part 36, so it goes out as 0010 followed by 100100.
    const int upper = c >> 6;
    PutBits(static_cast<unsigned>(kPosCode[upper]) >> (8 - kPosLen[upper]), kPosLen[upper]);
    PutBits(static_cast<unsigned>(c & 0x3F), 6);
}

// --- bit input -----------------------------------------------------------------------------

int CLzhufCoder::State::GetBit()
{
    if (getLen == 0) {
        getBuf = inPos < inLength ? in[inPos] : 0;
        ++inPos;
        getLen = 8;
    }
    --getLen;
    return static_cast<int>((getBuf >> getLen) & 1);
}

int CLzhufCoder::State::GetByte()
{
    int b = 0;
    for (int i = 0; i < 8; ++i)
        b = (b << 1) | GetBit();
    return b;
}

int CLzhufCoder::State::DecodeChar()
{
    int c = son[R];
    while (c < T)
        c = son[c + GetBit()];
    c -= T;
    Update(c);
    return c;
}

int CLzhufCoder::State::DecodePosition()
{
    int i = GetByte();
    const int upper = kPosDecode.upper[i] << 6;
    // The code has length + 6 bits and 8 are already read. For position 100 the byte is 0x29,
    // length 4, and two more bits make 0xA4, whose low six bits are 36.
    for (int j = kPosDecode.length[i] - 2; j > 0; --j)
        i = (i << 1) | GetBit();
    return upper | (i & 0x3F);
}

// --- the two directions --------------------------------------------------------------------

void CLzhufCoder::State::Encode(const BYTE* src, size_t srcLen)
{
    const DWORD total = static_cast<DWORD>(srcLen);
    for (int i = 0; i < kHeaderSize; ++i)
        PutByte(static_cast<BYTE>(total >> (8 * i)));
    if (srcLen == 0)
        return;

    StartHuff();
    InitTree();
    size_t next = 0;  // next source byte
    int s = 0;
    int r = kRingStart;
    std::memset(text, ' ', kRingStart);
    int len = 0;
    for (; len < F && next < srcLen; ++len)
        text[r + len] = src[next++];
    // The 60 strings starting in the spaces before r go in first, so that leading spaces can
    // match; r comes last because its match is the one sent next.
    for (int i = 1; i <= F; ++i)
        InsertNode(r - i);
    InsertNode(r);

    do {
        // Near the end of the input the comparison may run into bytes that are no longer source
        // data, so the match is cut to what remains.
        if (matchLength > len)
            matchLength = len;
        if (matchLength <= THRESHOLD) {
            matchLength = 1;
            EncodeChar(text[r]);
        } else {
            EncodeChar(255 - THRESHOLD + matchLength);
            EncodePosition(matchPosition);
        }
        // InsertNode below overwrites matchLength, so the loop needs its own copy.
        const int lastMatchLength = matchLength;
        int i = 0;
        for (; i < lastMatchLength && next < srcLen; ++i) {
            const BYTE c = src[next++];
            // The string at s must leave its tree before its first byte is replaced.
            DeleteNode(s);
            text[s] = c;
            if (s < F - 1)
                text[s + N] = c;
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            InsertNode(r);
        }
        // With the source used up, the window still slides over the rest of the match while len
        // counts down; nothing is inserted once it is empty.
        for (; i < lastMatchLength; ++i) {
            DeleteNode(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len)
                InsertNode(r);
        }
    } while (len > 0);
    FlushBits();
}

void CLzhufCoder::State::Decode()
{
    const long long stored = StoredLength(in, inLength);
    if (stored <= 0)
        return;
    inPos = kHeaderSize;
    const size_t total = static_cast<size_t>(stored) < outCapacity ? static_cast<size_t>(stored) : outCapacity;

    StartHuff();
    std::memset(text, ' ', kRingStart);
    int r = kRingStart;
    // Each pass writes at least one byte, so the loop ends even when the input runs out and GetBit
    // supplies zeros.
    while (outCount < total) {
        const int c = DecodeChar();
        if (c < 256) {
            PutByte(static_cast<BYTE>(c));
            text[r] = static_cast<BYTE>(c);
            r = (r + 1) & (N - 1);
            continue;
        }
        const int from = (r - DecodePosition() - 1) & (N - 1);
        const int count = c - 255 + THRESHOLD;
        // Copying goes byte by byte because the source may overlap the target: position 0 with
        // count 5 repeats the last byte five times.
        for (int k = 0; k < count && outCount < total; ++k) {
            const BYTE b = text[(from + k) & (N - 1)];
            PutByte(b);
            text[r] = b;
            r = (r + 1) & (N - 1);
        }
    }
}

// --- public --------------------------------------------------------------------------------

CLzhufCoder::CLzhufCoder() : m_state(std::make_unique<State>()) {}
CLzhufCoder::~CLzhufCoder() = default;

size_t CLzhufCoder::Compress(const BYTE* src, size_t srcLen, BYTE* out, size_t capacity)
{
    State& st = *m_state;
    st.Reset();
    st.out = out;
    st.outCapacity = capacity;
    st.Encode(src, srcLen);
    return st.outCount < capacity ? st.outCount : capacity;
}

size_t CLzhufCoder::Decompress(const BYTE* src, size_t srcLen, BYTE* out, size_t capacity)
{
    State& st = *m_state;
    st.Reset();
    st.in = src;
    st.inLength = srcLen;
    st.out = out;
    st.outCapacity = capacity;
    st.Decode();
    return st.outCount;
}

long long CLzhufCoder::StoredLength(const BYTE* src, size_t srcLen)
{
    if (src == nullptr || srcLen < static_cast<size_t>(kHeaderSize))
        return -1;
    return static_cast<long long>(src[0]) | (static_cast<long long>(src[1]) << 8) |
           (static_cast<long long>(src[2]) << 16) | (static_cast<long long>(src[3]) << 24);
}

std::vector<BYTE> CLzhufCoder::CompressBlock(const BYTE* src, size_t srcLen)
{
    CLzhufCoder coder;
    // A symbol's code stays below 24 bits (counts are halved at MAX_FREQ), so no input byte
    // costs more than three output bytes.
    std::vector<BYTE> out(kHeaderSize + 3 * srcLen + 16);
    out.resize(coder.Compress(src, srcLen, out.data(), out.size()));
    return out;
}

bool CLzhufCoder::DecompressBlock(const BYTE* src, size_t srcLen, size_t maxLength, std::vector<BYTE>& out)
{
    out.clear();
    const long long stored = StoredLength(src, srcLen);
    // The announced length is checked before anything is allocated for it.
    if (stored < 0 || static_cast<unsigned long long>(stored) > maxLength)
        return false;
    CLzhufCoder coder;
    out.resize(static_cast<size_t>(stored));
    out.resize(coder.Decompress(src, srcLen, out.data(), out.size()));
    return true;
}
