#pragma once

#include <cstdint>

// The style bytes of content elements: how the text pane lays an element out.
namespace qv::helpstyle {

inline constexpr std::uint8_t Paragraph = 0;     // text, full width
inline constexpr std::uint8_t Banner = 1;        // text: bold on a light blue band
inline constexpr std::uint8_t Heading = 2;       // text: bold with a bullet picture
inline constexpr std::uint8_t SeeAlso = 3;       // topic link: bold, on a line of its own
inline constexpr std::uint8_t Indented = 4;      // text, indented
inline constexpr std::uint8_t BoldParagraph = 5; // text: bold, well below what precedes
inline constexpr std::uint8_t NextTopic = 7;     // topic link: bold, with an arrow picture
inline constexpr std::uint8_t Term = 8;          // text: the label of a two-column row
inline constexpr std::uint8_t BoldTerm = 9;      // text: a bold label
inline constexpr std::uint8_t LabelPicture = 10; // picture as the label of a row
inline constexpr std::uint8_t Description = 11;  // text: the description column of a row
inline constexpr std::uint8_t WebLine = 12;      // web link on a line of its own
inline constexpr std::uint8_t Centered = 13;     // pictures and web links indented (any other)

} // namespace qv::helpstyle
