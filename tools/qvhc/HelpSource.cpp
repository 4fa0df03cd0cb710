/*
 * Turns one topic file into header fields and a list of help elements. ReadTopicFile gives the
 * lines before '---' to HeaderLine and the later ones to CTextReader, which picks a handler by a
 * line's first characters. The handlers append elements to the topic's content. Plain text gathers
 * in a buffer that they flush first, so the elements keep the order of the source. Topic links are
 * only recorded by name here. The reader and its caller share one error object, and reading stops
 * at the first mistake.
 */
#include "HelpSource.h"

#include "HelpPicture.h"
#include "core/help/HelpPictureElement.h"
#include "core/help/HelpStyles.h"
#include "core/help/HelpTextElement.h"
#include "core/help/HelpTopicLinkElement.h"
#include "core/help/HelpWebLinkElement.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {

namespace {

// The carriage return counts as blank because topic files are read in binary mode, where Windows
// line ends keep it. Text of blanks alone gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Items are trimmed and empty ones dropped: 'a; ;b;' gives 'a' and 'b'. The end is clamped to the
// text's size, so after the last item the start moves past it and the loop ends.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string item = Trim(text.substr(start, end - start));
        if (!item.empty()) {
            items.push_back(std::move(item));
        }
        start = end + 1;
    }
    return items;
}

// The number must fill the whole text and fit 32 bits: '12' passes, while '12a', '+5',
// '3000000000' and an empty text fail.
bool ParseInt(const std::string& text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Reads the text part line by line into elements.
class CTextReader {
public:
    CTextReader(CTopicFile& topic, std::string imageFolder, CSourceError& error)
        : Topic(topic), ImageFolder(std::move(imageFolder)), Error(error) {}

    // The line is trimmed first, so indentation has no effect. False means that Error is filled
    // and reading must stop.
    bool Line(std::string_view raw, int number) {
        LineNumber = number;
        const std::string line = Trim(raw);
        if (line.empty()) {
            EndParagraph();
            return true;
        }
        if (StartsWith(line, "# ")) {
            return Text(helpstyle::Banner, line.substr(2));
        }
        if (StartsWith(line, "## ")) {
            return Text(helpstyle::Heading, line.substr(3));
        }
        if (StartsWith(line, "### ")) {
            return Text(helpstyle::BoldParagraph, line.substr(4));
        }
        if (StartsWith(line, "> ")) {
            return Text(helpstyle::Indented, line.substr(2));
        }
        if (StartsWith(line, "- ") || StartsWith(line, "* ")) {
            return Row(line[0] == '*', line.substr(2));
        }
        if (StartsWith(line, "-> ")) {
            return TopicLink(helpstyle::SeeAlso, line.substr(3));
        }
        if (StartsWith(line, "=> ")) {
            return TopicLink(helpstyle::NextTopic, line.substr(3));
        }
        if (StartsWith(line, "[[")) {
            return TopicLink(helpstyle::Paragraph, line);
        }
        if (StartsWith(line, "<<")) {
            // Dropping one '<' gives WebLink the same opening as the single form: '<<ADDR>> Go'
            // arrives as '<ADDR>> Go', closed by '>>'.
            return WebLink(helpstyle::Centered, line.substr(1), ">>");
        }
        if (StartsWith(line, "<http")) {
            return WebLink(helpstyle::WebLine, line, ">");
        }
        if (StartsWith(line, "![")) {
            return Picture(helpstyle::Centered, line);
        }
        // A plain paragraph: one line of the source. A line ending in a backslash goes on in
        // the next line.
        const bool goesOn = line.ends_with("\\");
        // Text waits here only when the plain line before it ended in a backslash. 'one \' and
        // 'two' become 'one two'. A blank or marked line ends the waiting paragraph instead of
        // joining it.
        if (!Paragraph.empty()) {
            Paragraph += ' ';
        }
        Paragraph += goesOn ? Trim(line.substr(0, line.size() - 1)) : line;
        if (!goesOn) {
            EndParagraph();
        }
        return true;
    }

    // Must be called after the last line: a paragraph whose last line ends in a backslash is still
    // waiting and would be lost.
    bool Finish() {
        EndParagraph();
        return !Failed;
    }

private:
    // Returns false so that a handler can report and leave in one statement.
    bool Fail(std::string message) {
        Error = {Topic.Path, LineNumber, std::move(message)};
        Failed = true;
        return false;
    }

    // Each handler calls this before it adds its own element, so that waiting text lands ahead of
    // it. Does nothing when no text waits.
    void EndParagraph() {
        if (Paragraph.empty()) {
            return;
        }
        std::string text = std::move(Paragraph);
        // A moved-from string has no specified content, so it is cleared before the next paragraph
        // gathers in it.
        Paragraph.clear();
        std::uint8_t style = helpstyle::Paragraph;
        // A paragraph in ** stars ** is bold as a whole.
        if (text.size() > 4 && StartsWith(text, "**") && text.ends_with("**")) {
            // '**Note**' has 8 characters, so 4 from position 2 give 'Note'. The size test leaves
            // '****', with nothing inside, as plain text.
            text = text.substr(2, text.size() - 4);
            style = helpstyle::BoldParagraph;
        }
        Add<CHelpTextElement>(style).Text = std::move(text);
    }

    // The topic owns the element. The returned reference stays valid when Content grows, since
    // that moves the pointers and not the elements.
    template <class T> T& Add(std::uint8_t style) {
        auto element = std::make_unique<T>();
        element->Style = style;
        T& result = *element;
        Topic.Source.Content.push_back(std::move(element));
        return result;
    }

    bool Text(std::uint8_t style, const std::string& text) {
        EndParagraph();
        if (Trim(text).empty()) {
            return Fail("a line of this kind needs a text");
        }
        Add<CHelpTextElement>(style).Text = Trim(text);
        return true;
    }

    // "Term :: Description", "![](picture.png) :: Description"
    bool Row(bool bold, const std::string& text) {
        EndParagraph();
        // Only the first separator splits; later ones stay in the description. In 'Esc :: Close'
        // it is at 3, so the description starts at 3 + 4 = 7.
        const std::size_t split = text.find(" :: ");
        if (split == std::string::npos) {
            return Fail("a row needs a label and a description: '- label :: description'");
        }
        const std::string label = Trim(text.substr(0, split));
        const std::string description = Trim(text.substr(split + 4));
        if (StartsWith(label, "![")) {
            // A row becomes two elements, the label and then the description. Picture has already
            // filled Error when it fails, so false is just passed on.
            if (!Picture(helpstyle::LabelPicture, label)) {
                return false;
            }
        } else {
            Add<CHelpTextElement>(bold ? helpstyle::BoldTerm : helpstyle::Term).Text = label;
        }
        Add<CHelpTextElement>(helpstyle::Description).Text = description;
        return true;
    }

    // "[[name]]" or "[[name|text]]"
    bool TopicLink(std::uint8_t style, const std::string& text) {
        EndParagraph();
        if (!StartsWith(text, "[[") || !text.ends_with("]]")) {
            return Fail("a topic link is written [[topic]] or [[topic|text]]");
        }
        // The brackets take 4 characters: '[[keys|Key list]]' leaves 'keys|Key list'. Without a
        // bar the whole inner text is the target.
        const std::string inner = text.substr(2, text.size() - 4);
        const std::size_t bar = inner.find('|');
        const std::string target = Trim(inner.substr(0, bar));
        auto& link = Add<CHelpTopicLinkElement>(style);
        // An empty text tells the later resolving step to put in the title of the target topic.
        link.Text = bar == std::string::npos ? std::string() : Trim(inner.substr(bar + 1));
        // The link was just appended, so its index is the size less one. Content must keep its
        // order until the link is resolved.
        Topic.Links.push_back({Topic.Source.Content.size() - 1, target, LineNumber});
        return true;
    }

    // "<https://address> text"; only web addresses can be opened from the help.
    bool WebLink(std::uint8_t style, const std::string& text, std::string_view close) {
        EndParagraph();
        const std::size_t end = text.find(close);
        if (text.empty() || text[0] != '<' || end == std::string::npos) {
            return Fail("a web link is written <https://address> text");
        }
        // In '<ADDR> Go' the closing mark is at 5, so 4 characters from position 1 give the
        // address.
        const std::string address = text.substr(1, end - 1);
        if (!StartsWith(address, "http://") && !StartsWith(address, "https://")) {
            return Fail("a web link must be an http or https address: '" + address + "'");
        }
        auto& link = Add<CHelpWebLinkElement>(style);
        link.Address = address;
        link.Text = Trim(text.substr(end + close.size()));
        if (link.Text.empty()) {
            link.Text = address;
        }
        return true;
    }

    // "![description](file.png)"
    bool Picture(std::uint8_t style, const std::string& text) {
        EndParagraph();
        const std::size_t open = text.find("](");
        if (open == std::string::npos || !text.ends_with(")")) {
            return Fail("a picture is written ![what it shows](file.png)");
        }
        // In '![Map](map.png)' the match is at 5 of 15 characters, so 15 - 5 - 3 = 7 characters
        // from position 7 give 'map.png'. The description is not stored.
        const std::string file = text.substr(open + 2, text.size() - open - 3);
        auto& picture = Add<CHelpPictureElement>(style);
        std::string problem;
        if (!LoadHelpPicture(ImageFolder + "/" + file, picture, problem)) {
            return Fail(problem);
        }
        return true;
    }

    CTopicFile& Topic;
    std::string ImageFolder;
    CSourceError& Error;
    std::string Paragraph;
    int LineNumber = 0;
    bool Failed = false;
};

// Splits at the first colon, so 'title: Keys: all' has the value 'Keys: all'. Keys are
// case-sensitive. A repeated key replaces the earlier value, except that flags add up.
bool HeaderLine(const std::string& line, int number, CTopicFile& topic, CSourceError& error) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        error = {topic.Path, number, "a header line is written 'key: value'"};
        return false;
    }
    const std::string key = Trim(line.substr(0, colon));
    const std::string value = Trim(line.substr(colon + 1));
    CHelpTopic& record = topic.Source.Topic;
    const auto number32 = [&](std::int32_t& out) {
        if (!ParseInt(value, out)) {
            error = {topic.Path, number, "'" + key + "' needs a whole number, not '" + value + "'"};
            return false;
        }
        return true;
    };
    if (key == "title") {
        record.Title = value;
    } else if (key == "context") {
        // Kept apart from the number, so that a context of 0 also counts as given.
        topic.HasContext = true;
        return number32(record.Context);
    } else if (key == "parent") {
        topic.ParentName = value;
    } else if (key == "order") {
        return number32(record.Order);
    } else if (key == "flags") {
        for (const std::string& flag : SplitList(value)) {
            if (flag == "space") {
                record.Flags |= CHelpTopic::ExtraSpaceFlag;
            } else if (flag == "secondary") {
                record.Flags |= CHelpTopic::SecondaryFlag;
            } else {
                error = {topic.Path, number, "unknown flag '" + flag + "' (space; secondary)"};
                return false;
            }
        }
    } else if (key == "synonyms") {
        record.Synonyms = SplitList(value);
    } else if (key == "keywords") {
        record.Keywords = SplitList(value);
    } else {
        error = {topic.Path, number,
                 "unknown header key '" + key +
                     "' (title, context, parent, order, flags, synonyms, keywords)"};
        return false;
    }
    return true;
}

} // namespace

std::string CSourceError::Describe() const {
    return File + ":" + std::to_string(Line) + ": error: " + Message;
}

bool ReadTopicFile(const std::string& path, const std::string& imageFolder, CTopicFile& topic,
                   CSourceError& error) {
    topic.Path = path;
    topic.Name = std::filesystem::path(path).stem().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {path, 0, "cannot read the file"};
        return false;
    }
    std::string line;
    int number = 0;
    bool inHeader = true;
    CTextReader text(topic, imageFolder, error);
    while (std::getline(in, line)) {
        ++number;
        if (inHeader) {
            // Only the first '---' ends the header; a later one is ordinary text. Blank header
            // lines are skipped.
            if (Trim(line) == "---") {
                inHeader = false;
            } else if (!Trim(line).empty() && !HeaderLine(line, number, topic, error)) {
                return false;
            }
            continue;
        }
        if (!text.Line(line, number)) {
            return false;
        }
    }
    if (inHeader) {
        error = {path, number, "the header must end with a line '---'"};
        return false;
    }
    // Checked after the text has been read, so a mistake in the text is reported before a missing
    // title.
    if (topic.Source.Topic.Title.empty()) {
        error = {path, 1, "the topic needs a 'title:'"};
        return false;
    }
    return text.Finish();
}

} // namespace qv
