#pragma once
// What the letters of a learned word tell of its syllables when the pronouncing lexicon lacks it: most such
// words came from Latin and Greek, whose endings place the stress and whose combining forms dictionaries
// divide the same way wherever they appear.

#include "lookup/offline/vowel_groups.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrova {

// Mends the odds of each vowel group's share where the letters' odds miss a syllable or give one too many.
void sayVowelsTheOddsMiss(std::string_view letters, const std::vector<VowelGroup>& groups,
                          std::vector<GroupCounts>& odds);

// The closed syllables (bit k: syllable k) that an ending's stress gives, from the breaks found so far.
std::uint32_t syllableBeforeStressingEnding(std::string_view letters, const std::vector<int>& breaks);
std::uint32_t secondaryStress(std::string_view letters, const std::vector<int>& breaks);
std::uint32_t firstOfALongWord(std::string_view letters, const std::vector<int>& breaks);

// Where "-ic" meets an r that a stressed short vowel before it keeps ("al·le·gor·ic"); 0 when there is none.
int rBeforeIcAt(std::string_view letters);

// The breaks of the chemist's "-amide", "-amine", "ethyl" and "-acid" ("car·bam·ide", "meth·yl").
void chemicalNameBreaks(std::string_view letters, std::vector<int>& breaks);

// Breaks that learned words' parts fix: after a combining form at the start, before a Greek root at the
// end, inside the cluster after a stressed vowel. 0 (or nothing added) when there is none.
void combiningFormBreaks(std::string_view letters, std::vector<int>& breaks);
int finalRootAt(std::string_view letters);
int stressedClusterBreak(std::string_view letters);
int formBeforeSCluster(std::string_view letters);

} // namespace kestrova
