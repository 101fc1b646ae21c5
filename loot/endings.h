// The endings every artifact pickup shares: recording a take in pl.art, and keeping what is at
// its maximum in the inventory for a later run.
#pragma once

#include <cstdint>

#include "shell/records.h"

namespace game {

// The first pl.art entry of src's name gains n, or a copy of src counting n is appended.
void recordart(const xitm &src, std::int64_t n);

// Applied: sound 74, n recorded, "collected artifact " and the name. The caller empties its slot.
void artapplied(const xitm &src, std::int64_t n);

// r of src into the inventory: onto the first slot of its name, else into the free slot the
// cursor names. False when there is no room.
bool placeinvn(const xitm &src, std::int64_t r);

// At the maximum, for the floor and for stacks from a chest or the store: sound 121, the throttled
// messages, the rest r into the inventory, and msgT left at half a second. True when placed; when
// not, the caller keeps exactly r where it was.
bool artatmax(const xitm &src, std::int64_t r);

// The inventory-full refusal every pickup shares, throttled.
void invnfullmsg();

}  // namespace game
