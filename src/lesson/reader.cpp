/*
 * Turns the bytes of a TOML lesson file into a Lesson, or into a list of problems with their line
 * and column. Control runs from readFile, which checks the path and loads the bytes, to read,
 * which checks size and encoding and parses, and then to a Reader that walks the parsed tables
 * from the lesson down to items, pieces and gap keys. The Reader's methods share one Reading: they
 * append errors and warnings and mostly read on with an empty or default value. The lesson is
 * handed over at the end, and only if no error was collected.
 */
#include <lesson/reader.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Lesson {

namespace {

// toml++ counts lines and columns from 1 in an unsigned type, and the braces would refuse that
// narrowing without the casts.
Position positionOf(const toml::source_region& region) {
    return {int(region.begin.line), int(region.begin.column)};
}

Position positionOf(const toml::node& node) {
    return positionOf(node.source());
}

// Turns an index from 0 into the count a reader of the file uses: index 0 gives "item 1".
QString ordinalItem(int index) {
    return QStringLiteral("item %1").arg(index + 1);
}

// The first byte of `bytes` that is no part of well-formed UTF-8, or -1.
qsizetype invalidUtf8At(QByteArrayView bytes) {
    // The bytes are read as unsigned, because a signed char above 0x7F would be negative and the
    // comparison with 0x80 would take it for ASCII.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        int length = 0;
        // The smallest code point that needs a sequence of this length. A smaller result means an
        // overlong form, which is not well-formed: C0 80 decodes to 0, below the 0x80 of a
        // two-byte sequence.
        char32_t min = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The top bits of the lead byte give the length, and the bits left over start the code
        // point. For "é" (C3 A9) the lead gives 3, and the loop below makes it (3 << 6) | 0x29 =
        // 0xE9. A stray continuation byte such as 0x80 fits no pattern and ends in the last
        // branch.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, min = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, min = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, code = lead & 0x07;
        } else {
            return i;
        }
        // This has to come before the loop, which would otherwise read past the end when the file
        // stops in the middle of a character. The result is then the lead byte of the broken
        // sequence.
        if (i + length > size)
            return i;
        for (int k = 1; k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (data[i + k] & 0x3F);
        }
        // Refuses overlong forms, values past the end of Unicode and the surrogates, which UTF-8
        // must not encode: ED A0 80 has the right shape but decodes to 0xD800.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

// Line and column (from 1, the column in characters) of a byte of `bytes`.
Position positionOfByte(QByteArrayView bytes, qsizetype offset) {
    Position at{1, 1};
    for (qsizetype i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++at.line;
            at.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++at.column;
        }
    }
    return at;
}

// A character no text of a lesson may hold: C0 and C1 control characters and DEL.
bool isControl(QChar c) {
    // Tab, line feed and carriage return are below 0x20 and so count as control characters too.
    // That is why text() has to set a permitted line break aside before it tests.
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// Reads the values of one file into a lesson, collecting every error and warning.
class Reader {
public:
    // What read() and readFile() return. The methods below only append to its two lists, and
    // readLesson sets its lesson once at the end.
    Reading reading;

    void error(Position at, const QString& message) {
        // An error does not stop the reading by itself, so one run can show several mistakes. It
        // does keep readLesson from handing over the lesson, which is why the methods may go on
        // with placeholder values after calling this.
        reading.errors.append({Problem::Severity::Error, at, message});
    }
    void warning(Position at, const QString& message) {
        reading.warnings.append({Problem::Severity::Warning, at, message});
    }

    // Errors for the fields of `table` that are not among `known`; `owner` names it.
    void onlyFields(const toml::table& table, std::initializer_list<std::string_view> known,
                    const QString& owner) {
        // Each unknown key gets its own error at the place of the key, so a misspelt optional
        // field is reported instead of being passed over in silence.
        for (auto&& [key, node] : table) {
            bool found = false;
            for (const std::string_view name : known)
                found = found || key.str() == name;
            if (!found) {
                QStringList names;
                for (const std::string_view name : known)
                    names << QString::fromUtf8(name.data(), qsizetype(name.size()));
                // The three strings go into a single arg call, which fills them in one pass. With
                // chained calls a key that itself contains "%3" would be taken for a placeholder.
                error(positionOf(key.source()),
                      QStringLiteral("%1 has no field '%2' (its fields: %3)")
                          .arg(owner, QString::fromStdString(std::string(key.str())),
                               names.join(QStringLiteral(", "))));
            }
        }
    }

    // A text of at most MaxTextLength characters without control characters; a piece may
    // end in a line break ("\r\n" or "\n"). Empty where it is no text (with an error).
    std::optional<QString> text(const toml::node& node, const QString& what, bool lineBreakAtEnd = false) {
        const auto* value = node.as_string();
        if (!value) {
            error(positionOf(node), QStringLiteral("%1 must be a text in quotes").arg(what));
            return std::nullopt;
        }
        const std::string& utf8 = value->get();
        // A cheap bound before the conversion. A UTF-16 unit of the result stands for at most
        // three bytes of UTF-8, so a text with more than four bytes for each permitted unit is
        // surely too long, and there is no need to convert it.
        if (utf8.size() > std::size_t(MaxTextLength) * 4) {
            error(positionOf(node),
                  QStringLiteral("%1 is too long (at most %2 characters)").arg(what).arg(MaxTextLength));
            return std::nullopt;
        }
        QString result = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        // The exact test, on the converted text. The size counts UTF-16 units, so a character
        // outside the Basic Multilingual Plane, such as an emoji, counts as two.
        if (result.size() > MaxTextLength) {
            error(positionOf(node), QStringLiteral("%1 is too long (%2 characters; at most %3)")
                                        .arg(what)
                                        .arg(result.size())
                                        .arg(MaxTextLength));
            return std::nullopt;
        }
        // Only the view is shortened; the returned text keeps its line break. "\r\n" is tried
        // first, because taking off only "\n" would leave "\r" to be refused as a control
        // character. One break at most is set aside, so "a\n\n" is still an error.
        QStringView checked(result);
        if (lineBreakAtEnd && checked.endsWith(u"\r\n"))
            checked.chop(2);
        else if (lineBreakAtEnd && checked.endsWith(u'\n'))
            checked.chop(1);
        for (const QChar c : checked) {
            if (isControl(c)) {
                error(positionOf(node),
                      QStringLiteral("%1 holds a control character (U+%2)")
                          .arg(what, QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
                return std::nullopt;
            }
        }
        return result;
    }

    // The text of field `name` of `table`; an error where it is required and missing.
    QString textField(const toml::table& table, std::string_view name, const QString& owner, bool required,
                      Position ownerAt, bool lineBreakAtEnd = false) {
        // A missing field and a text that was refused both come back as an empty string. A caller
        // that must tell a missing field from an empty one has to ask the table itself, as
        // readItem does before it warns of an empty key.
        const toml::node* node = table.get(name);
        const QString field = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (!node) {
            if (required)
                error(ownerAt, QStringLiteral("%1 has no %2").arg(owner, field));
            return QString();
        }
        return text(*node, QStringLiteral("the %1 of %2").arg(field, owner), lineBreakAtEnd)
            .value_or(QString());
    }

    // A whole number from `low` to `high`.
    std::optional<int> number(const toml::node& node, const QString& what, std::int64_t low,
                              std::int64_t high) {
        // A float such as 3.0 is no integer node in toml++ and is refused here. The range is
        // tested on the 64-bit value before the cast at the end, so `low` and `high` must
        // themselves fit an int.
        const auto* value = node.as_integer();
        if (!value) {
            error(positionOf(node), QStringLiteral("%1 must be a whole number").arg(what));
            return std::nullopt;
        }
        const std::int64_t n = value->get();
        if (n < low || n > high) {
            error(positionOf(node), QStringLiteral("%1 must be from %2 to %3").arg(what).arg(low).arg(high));
            return std::nullopt;
        }
        return int(n);
    }

    void readLesson(const toml::table& root) {
        Lesson lesson;
        onlyFields(root, {"format", "number", "title", "exercise", "verbs"}, QStringLiteral("the lesson"));
        // A missing field has no node to point at, so its error is placed at the start of the
        // file.
        const Position top{1, 1};
        if (const toml::node* node = root.get("format")) {
            if (const auto value = number(*node, QStringLiteral("the format"), 1, 1000)) {
                lesson.format = *value;
                // Another format may give the same fields other meanings, so reading ends here and
                // the rest is not judged by the rules of this one. A format that is no number from
                // 1 to 1000 has its error from number(), and reading goes on.
                if (*value != Format) {
                    error(positionOf(*node),
                          QStringLiteral("format %1 is not one this program reads (it reads format %2)")
                              .arg(*value)
                              .arg(Format));
                    return;
                }
            }
        } else {
            error(top, QStringLiteral("the lesson has no format (its first line should be: format = %1)")
                           .arg(Format));
            return;
        }
        if (const toml::node* node = root.get("number"))
            lesson.number = number(*node, QStringLiteral("the lesson's number"), 1, 9999).value_or(0);
        else
            error(top, QStringLiteral("the lesson has no number"));
        lesson.title = textField(root, "title", QStringLiteral("the lesson"), true, top);

        const toml::node* exercises = root.get("exercise");
        const toml::array* list = exercises ? exercises->as_array() : nullptr;
        // The tests build on one another: the field exists, it is a list, and its elements are all
        // tables. The last of these is what lets the loop dereference as_table() without a test.
        // The size is checked before the loop, so an oversized list is not read at all.
        if (!exercises) {
            error(top, QStringLiteral("the lesson has no exercise (each begins with a line [[exercise]])"));
        } else if (!list || !list->is_array_of_tables()) {
            error(positionOf(*exercises),
                  QStringLiteral("each exercise must begin with a line [[exercise]]"));
        } else if (list->size() > std::size_t(MaxExercises)) {
            error(positionOf(*exercises), QStringLiteral("the lesson has %1 exercises; at most %2")
                                              .arg(list->size())
                                              .arg(MaxExercises));
        } else {
            QHash<int, int> lineOfNumber;
            for (const toml::node& node : *list) {
                Exercise exercise = readExercise(*node.as_table(), int(lesson.exercises.size()));
                // An exercise whose number could not be read has had its own error in readExercise
                // and is not compared with the others here.
                if (exercise.number > 0 && lineOfNumber.contains(exercise.number)) {
                    error(exercise.at, QStringLiteral("exercise %1 comes twice (first at line %2)")
                                           .arg(exercise.number)
                                           .arg(lineOfNumber.value(exercise.number)));
                }
                lineOfNumber.insert(exercise.number, exercise.at.line);
                lesson.exercises.append(std::move(exercise));
            }
        }
        if (const toml::node* verbs = root.get("verbs"))
            readVerbs(*verbs, lesson);
        // The one place where the lesson is handed over. Warnings do not prevent it, but a single
        // error does, so the placeholder values that other methods leave behind after an error do
        // not reach the caller. A new check whose failure leaves a lesson unusable must therefore
        // call error(), not warning().
        if (reading.errors.isEmpty())
            reading.lesson = std::move(lesson);
    }

    void readVerbs(const toml::node& node, Lesson& lesson) {
        const toml::table* table = node.as_table();
        if (!table) {
            error(positionOf(node),
                  QStringLiteral("the verbs must be a table: a line [verbs], then one verb a line"));
            return;
        }
        if (table->size() > std::size_t(MaxVerbs)) {
            error(positionOf(node),
                  QStringLiteral("the lesson has %1 verbs; at most %2").arg(table->size()).arg(MaxVerbs));
            return;
        }
        // The verb is the key of its line and its facts are the value, as in: lát = { object =
        // true }. TOML refuses a key that is defined twice in a table, so the insert at the end of
        // the loop does not replace an earlier verb.
        for (auto&& [key, value] : *table) {
            const QString verb = QString::fromUtf8(key.str().data(), qsizetype(key.str().size()));
            const QString owner = QStringLiteral("the verb '%1'").arg(verb);
            // text() works on value nodes, not on keys, so its limits on length and control
            // characters are repeated here for the key.
            if (verb.size() > MaxTextLength || std::any_of(verb.cbegin(), verb.cend(), isControl)) {
                error(positionOf(key.source()), QStringLiteral("%1 is no verb's dictionary form").arg(owner));
                continue;
            }
            const toml::table* facts = value.as_table();
            if (!facts) {
                error(positionOf(value),
                      QStringLiteral("%1 must have its facts in braces: { object = true }").arg(owner));
                continue;
            }
            onlyFields(*facts, {"object"}, owner);
            VerbFacts read;
            read.at = positionOf(key.source());
            // The field is optional: without it the facts keep the default of VerbFacts. The value
            // must be a TOML boolean, so the quoted text "true" is an error.
            if (const toml::node* object = facts->get("object")) {
                if (const auto* flag = object->as_boolean())
                    read.object = flag->get();
                else
                    error(positionOf(*object),
                          QStringLiteral("the object of %1 must be true or false").arg(owner));
            }
            lesson.verbs.insert(verb, read);
        }
    }

    Exercise readExercise(const toml::table& table, int index) {
        Exercise exercise;
        exercise.at = positionOf(table);
        // Until the number is known, messages name the exercise by its place: index 2 gives
        // "exercise 3 of the file". Once a valid number is read, say 12, the later messages say
        // "exercise 12".
        QString owner = QStringLiteral("exercise %1 of the file").arg(index + 1);
        if (const toml::node* node = table.get("number")) {
            if (const auto value =
                    number(*node, QStringLiteral("the number of %1").arg(owner), 1, MaxExercises)) {
                exercise.number = *value;
                owner = QStringLiteral("exercise %1").arg(*value);
            }
        } else {
            error(exercise.at, QStringLiteral("%1 has no number").arg(owner));
        }
        const toml::node* kind = table.get("kind");
        std::optional<Kind> read;
        if (!kind) {
            error(exercise.at,
                  QStringLiteral("%1 has no kind (forms, questions, sentences or text)").arg(owner));
        } else if (const auto name = text(*kind, QStringLiteral("the kind of %1").arg(owner))) {
            for (const Kind k : {Kind::Forms, Kind::Questions, Kind::Sentences, Kind::Text})
                if (*name == kindName(k))
                    read = k;
            if (!read)
                error(positionOf(*kind),
                      QStringLiteral("the kind of %1 is '%2'; it must be forms, questions, sentences or text")
                          .arg(owner, *name));
        }
        // The permitted fields depend on the kind, so without one nothing further can be checked.
        // Both ways to get here have already reported an error.
        if (!read)
            return exercise;
        exercise.kind = *read;
        if (exercise.kind == Kind::Text)
            onlyFields(table, {"number", "kind", "menu", "task", "drills", "persons", "text"}, owner);
        else
            onlyFields(table, {"number", "kind", "menu", "task", "drills", "standard", "extended", "items"},
                       owner);
        exercise.menu = textField(table, "menu", owner, true, exercise.at);
        exercise.task = textField(table, "task", owner, true, exercise.at);
        readDrills(table, exercise, owner);
        if (exercise.kind == Kind::Text) {
            // A text has no items, and its table may hold neither "standard" nor "extended", so
            // both runs are set to the whole count. The count is taken after readText has filled
            // the exercise.
            readText(table, exercise, owner);
            exercise.standard = exercise.extended = exercise.itemCount();
            return exercise;
        }
        const toml::node* items = table.get("items");
        const toml::array* list = items ? items->as_array() : nullptr;
        if (!items) {
            error(exercise.at, QStringLiteral("%1 has no items").arg(owner));
        } else if (!list) {
            error(positionOf(*items),
                  QStringLiteral("the items of %1 must be a list in brackets, one item in braces a line")
                      .arg(owner));
        } else if (list->size() > std::size_t(MaxItems)) {
            error(positionOf(*items),
                  QStringLiteral("%1 has %2 items; at most %3").arg(owner).arg(list->size()).arg(MaxItems));
        } else if (list->empty()) {
            error(positionOf(*items), QStringLiteral("%1 has no items").arg(owner));
        } else {
            // Counts rows that are no table as well, so the item numbers in these messages match
            // the places in the file.
            int i = 0;
            for (const toml::node& node : *list) {
                const QString item = QStringLiteral("%1 of %2").arg(ordinalItem(i), owner);
                if (const toml::table* row = node.as_table())
                    readItem(*row, exercise, item);
                else
                    error(positionOf(node), QStringLiteral("%1 must be in braces: { ... }").arg(item));
                ++i;
            }
        }
        // Both calls work from exercise.itemCount(), so they must come after the items have been
        // read.
        readRange(table, exercise, owner);
        warnOfDuplicates(exercise, owner);
        return exercise;
    }

    void readDrills(const toml::table& table, Exercise& exercise, const QString& owner) {
        const toml::node* drills = table.get("drills");
        // Drills are optional, and their absence is no problem to report. A list with more than 10
        // entries is refused as a whole, while a single bad suffix gets its error and is left out
        // of the list.
        if (!drills)
            return;
        const toml::array* list = drills->as_array();
        if (!list || list->size() > 10) {
            error(positionOf(*drills),
                  QStringLiteral("the drills of %1 must be a list of suffixes in brackets: [\"-hat/-het\"]")
                      .arg(owner));
            return;
        }
        for (const toml::node& suffix : *list)
            if (const auto name = text(suffix, QStringLiteral("a suffix that %1 drills").arg(owner)))
                exercise.drills << *name;
    }

    void readItem(const toml::table& row, Exercise& exercise, const QString& item) {
        const Position at = positionOf(row);
        switch (exercise.kind) {
        case Kind::Forms: {
            onlyFields(row, {"prompt", "key", "start"}, item);
            // Values in braces are evaluated from left to right, so errors come in the order
            // prompt, key, start. That order must also match the order of the members of FormItem;
            // the same holds for the question and the sentence below.
            FormItem form{textField(row, "prompt", item, true, at), textField(row, "key", item, true, at),
                          textField(row, "start", item, false, at), at};
            // Asking the row as well keeps a missing key from being reported twice, since
            // textField has already raised an error for it. A key that is written but empty is
            // only a warning.
            if (row.get("key") && form.key.isEmpty())
                warning(at, QStringLiteral("%1 has an empty key").arg(item));
            exercise.forms.append(form);
            break;
        }
        case Kind::Questions: {
            onlyFields(row, {"question", "to", "grant", "refuse"}, item);
            // Te only fills the place until "to" has been read and compared with the known names
            // below.
            Question question{textField(row, "question", item, true, at), Addressee::Te,
                              textField(row, "grant", item, true, at),
                              textField(row, "refuse", item, true, at), at};
            const QString to = textField(row, "to", item, true, at);
            bool known = false;
            for (const Addressee a : {Addressee::Te, Addressee::On, Addressee::Ti, Addressee::Onok}) {
                if (to == addresseeName(a)) {
                    question.addressee = a;
                    known = true;
                }
            }
            // A text that is not empty also proves that the row has the field, so the result of
            // get() can be dereferenced here.
            if (!to.isEmpty() && !known)
                error(positionOf(*row.get("to")),
                      QStringLiteral("%1 is said to '%2'; it must be te, Ön, ti or Önök").arg(item, to));
            if ((row.get("grant") && question.grant.isEmpty()) ||
                (row.get("refuse") && question.refuse.isEmpty()))
                warning(at, QStringLiteral("%1 has an empty key").arg(item));
            exercise.questions.append(question);
            break;
        }
        case Kind::Sentences: {
            onlyFields(row, {"opening", "stem", "ending", "key", "also"}, item);
            Sentence sentence{
                textField(row, "opening", item, false, at), textField(row, "stem", item, false, at),
                textField(row, "ending", item, false, at),  textField(row, "key", item, true, at),
                textField(row, "also", item, false, at),    at};
            if (row.get("key") && sentence.key.isEmpty())
                warning(at, QStringLiteral("%1 has an empty key").arg(item));
            exercise.sentences.append(sentence);
            break;
        }
        // readExercise sends texts to readText and returns before it reads items, so there is
        // nothing to do here.
        case Kind::Text:
            break;
        }
    }

    void readRange(const toml::table& table, Exercise& exercise, const QString& owner) {
        const int count = exercise.itemCount();
        const auto field = [&](std::string_view name, const QString& run) {
            const toml::node* node = table.get(name);
            // A missing field means all items. With 8 items, standard = 12 gives a warning and 8,
            // and standard = 5 is taken as it is. With no items at all the warning is left out,
            // because the lack of items has already been reported as an error.
            if (!node)
                return count;
            const int value = number(*node,
                                     QStringLiteral("the %1 of %2")
                                         .arg(QString::fromUtf8(name.data(), qsizetype(name.size())), owner),
                                     1, MaxItems)
                                  .value_or(count);
            if (value > count && count > 0) {
                warning(positionOf(*node),
                        QStringLiteral("%1 takes %2 items in %3 but has %4: it takes all %4")
                            .arg(owner)
                            .arg(value)
                            .arg(run)
                            .arg(count));
                return count;
            }
            return value;
        };
        exercise.standard = field("standard", QStringLiteral("its usual run"));
        exercise.extended = field("extended", QStringLiteral("its extended run (Plus)"));
        // Keeps the extended run at least as long as the usual one. With 8 items, no "standard"
        // and extended = 5, the usual run is 8, so the extended run is raised from 5 to 8 with a
        // warning.
        if (exercise.extended < exercise.standard) {
            warning(
                exercise.at,
                QStringLiteral("%1 takes fewer items in its extended run (%2) than in its usual run (%3): "
                               "the extended run takes %3")
                    .arg(owner)
                    .arg(exercise.extended)
                    .arg(exercise.standard));
            exercise.extended = exercise.standard;
        }
    }

    void warnOfDuplicates(const Exercise& exercise, const QString& owner) {
        // Maps what identifies an item to the index where it first came. Only the first is stored,
        // so a third copy is also reported against the first.
        QHash<QString, int> first;
        for (int i = 0; i < exercise.itemCount(); ++i) {
            QString identity;
            Position at;
            switch (exercise.kind) {
            case Kind::Forms:
                // A line break is a sound separator because text() refuses one inside these
                // fields: "ab" with "c" and "a" with "bc" stay different. The start of a form, the
                // two answers of a question and the "also" of a sentence are not compared.
                identity = exercise.forms[i].prompt + u'\n' + exercise.forms[i].key;
                at = exercise.forms[i].at;
                break;
            case Kind::Questions:
                identity =
                    exercise.questions[i].question + u'\n' + addresseeName(exercise.questions[i].addressee);
                at = exercise.questions[i].at;
                break;
            case Kind::Sentences:
                identity = exercise.sentences[i].opening + u'\n' + exercise.sentences[i].stem + u'\n' +
                           exercise.sentences[i].ending + u'\n' + exercise.sentences[i].key;
                at = exercise.sentences[i].at;
                break;
            case Kind::Text:
                return;
            }
            if (first.contains(identity))
                warning(at, QStringLiteral("%1 of %2 is the same as %3")
                                .arg(ordinalItem(i), owner, ordinalItem(first.value(identity))));
            else
                first.insert(identity, i);
        }
    }

    void readText(const toml::table& table, Exercise& exercise, const QString& owner) {
        // The persons must be read first: the by_person pieces and the gap keys below are checked
        // against their number.
        readPersons(table, exercise, owner);
        const toml::node* text = table.get("text");
        const toml::array* lines = text ? text->as_array() : nullptr;
        if (!text) {
            error(exercise.at, QStringLiteral("%1 has no text").arg(owner));
            return;
        }
        // Every line is shown to be a list before any is read, so the loop can dereference
        // as_array() without a test.
        if (!lines || lines->empty() ||
            !std::all_of(lines->cbegin(), lines->cend(), [](const toml::node& n) { return n.is_array(); })) {
            error(
                positionOf(*text),
                QStringLiteral("the text of %1 must be a list of lines, each a list in brackets").arg(owner));
            return;
        }
        const int personCount = int(exercise.persons.size());
        // Gaps and pieces are counted separately and through the whole text, not by line. A text
        // that runs piece, gap, piece gives "piece 1", "gap 1", "piece 2" in the messages.
        int gaps = 0;
        int pieces = 0;
        for (const toml::node& lineNode : *lines) {
            QList<TextPart> line;
            for (const toml::node& node : *lineNode.as_array()) {
                TextPart part;
                part.at = positionOf(node);
                if (node.is_string()) {
                    const QString what = QStringLiteral("piece %1 of %2").arg(pieces + 1).arg(owner);
                    part.texts << text_(node, what);
                    ++pieces;
                } else if (const toml::table* row = node.as_table(); row && row->contains("by_person")) {
                    const QString what = QStringLiteral("piece %1 of %2").arg(pieces + 1).arg(owner);
                    onlyFields(*row, {"by_person"}, what);
                    part.type = TextPart::Type::PersonPiece;
                    const toml::array* texts = row->get("by_person")->as_array();
                    // The texts belong to the persons by their index, so there must be exactly as
                    // many of them as persons, in the same order. Unlike the keys of a gap, a
                    // short list is not filled up.
                    if (!texts || int(texts->size()) != personCount) {
                        error(part.at,
                              QStringLiteral(
                                  "%1 must have a text for each of the %2 persons: by_person = [...]")
                                  .arg(what)
                                  .arg(personCount));
                    } else {
                        for (const toml::node& t : *texts)
                            part.texts << text_(t, what);
                    }
                    ++pieces;
                } else if (row) {
                    const QString what = QStringLiteral("gap %1 of %2").arg(gaps + 1).arg(owner);
                    onlyFields(*row, {"base", "keys"}, what);
                    part.type = TextPart::Type::Gap;
                    part.base = textField(*row, "base", what, false, part.at);
                    readGapKeys(*row, part, exercise, what);
                    ++gaps;
                } else {
                    error(part.at,
                          QStringLiteral(
                              "a part of the text of %1 must be a piece in quotes or a gap in braces")
                              .arg(owner));
                }
                // Checked after each part, so an oversized text stops at the first part over a
                // limit. The line in progress is then not added, which does no harm because the
                // error already holds the lesson back.
                if (gaps > MaxGaps || pieces > MaxPieces) {
                    error(part.at, QStringLiteral("%1 has more than %2 gaps or %3 pieces")
                                       .arg(owner)
                                       .arg(MaxGaps)
                                       .arg(MaxPieces));
                    return;
                }
                line.append(part);
            }
            exercise.text.append(line);
        }
        if (gaps == 0)
            error(positionOf(*text), QStringLiteral("the text of %1 has no gap").arg(owner));
    }

    void readPersons(const toml::table& table, Exercise& exercise, const QString& owner) {
        const toml::node* persons = table.get("persons");
        const toml::array* people = persons ? persons->as_array() : nullptr;
        if (!persons) {
            error(exercise.at, QStringLiteral("%1 has no persons (who may tell the text)").arg(owner));
        } else if (!people || people->empty()) {
            error(positionOf(*persons), QStringLiteral("the persons of %1 must be a list in brackets: [{ "
                                                       "name = \"Mari\", person = \"3sg\" }, ...]")
                                            .arg(owner));
        } else if (people->size() > std::size_t(MaxPersons)) {
            error(positionOf(*persons), QStringLiteral("%1 has %2 persons; at most %3")
                                            .arg(owner)
                                            .arg(people->size())
                                            .arg(MaxPersons));
        } else {
            for (const toml::node& node : *people) {
                const QString who =
                    QStringLiteral("person %1 of %2").arg(exercise.persons.size() + 1).arg(owner);
                const toml::table* row = node.as_table();
                if (!row) {
                    error(positionOf(node),
                          QStringLiteral("%1 must be in braces: { name = \"Mari\", person = \"3sg\" }")
                              .arg(who));
                    // An empty person takes the place of a bad row. The number of persons then
                    // still matches the file, so texts and keys are not also reported as too few
                    // or too many, and the next row gets the right number in its messages.
                    exercise.persons.append(TextPerson{});
                    continue;
                }
                onlyFields(*row, {"name", "person"}, who);
                TextPerson person{textField(*row, "name", who, true, positionOf(*row)), 3, false,
                                  positionOf(*row)};
                const QString grammatical = textField(*row, "person", who, true, positionOf(*row));
                // The order matters, since person and number are worked out from the index: three
                // singular forms, then three plural. "2pl" is at index 4, so the person is 4 % 3 +
                // 1 = 2, and it is plural because 4 >= 3.
                static const QStringList persons{QStringLiteral("1sg"), QStringLiteral("2sg"),
                                                 QStringLiteral("3sg"), QStringLiteral("1pl"),
                                                 QStringLiteral("2pl"), QStringLiteral("3pl")};
                const qsizetype p = persons.indexOf(grammatical);
                if (p >= 0) {
                    person.person = int(p % 3) + 1;
                    person.plural = p >= 3;
                } else if (!grammatical.isEmpty()) {
                    error(
                        positionOf(*row->get("person")),
                        QStringLiteral("the person of %1 is '%2'; it must be 1sg, 2sg, 3sg, 1pl, 2pl or 3pl")
                            .arg(who, grammatical));
                }
                exercise.persons.append(person);
            }
        }
    }

    // Pieces may end in a line break, which the other texts may not. A refused text becomes an
    // empty one, so the texts after it keep their index.
    QString text_(const toml::node& node, const QString& what) {
        return text(node, QStringLiteral("the text of %1").arg(what), true).value_or(QString());
    }

    void readGapKeys(const toml::table& row, TextPart& part, const Exercise& exercise, const QString& what) {
        const toml::node* node = row.get("keys");
        const int personCount = int(exercise.persons.size());
        if (!node) {
            error(part.at, QStringLiteral("%1 has no keys").arg(what));
            return;
        }
        const toml::array* keys = node->as_array();
        if (!keys || keys->empty() || keys->size() > std::size_t(MaxPersons)) {
            error(positionOf(*node),
                  QStringLiteral("the keys of %1 must be a list in brackets, one key for each person")
                      .arg(what));
            return;
        }
        // A refused key is kept as an empty one, so the keys after it still stand at the index of
        // their person.
        for (const toml::node& key : *keys)
            part.keys << text(key, QStringLiteral("a key of %1").arg(what)).value_or(QString());
        // There are no persons only when readPersons has reported an error. Going on would compare
        // the keys with nothing, and the last loop would index an empty list of persons.
        if (personCount == 0)
            return;
        // From here the keys are brought to one for each person, at the same index. A single key
        // is meant for everyone, so it is repeated without a warning: with three persons, one key
        // becomes three.
        if (part.keys.size() == 1) {
            while (part.keys.size() < personCount)
                part.keys << part.keys.first();
        } else if (part.keys.size() < personCount) {
            // The names are collected before the list is filled up, while its size still shows who
            // has no key. With 2 keys for 3 persons the warning names the third, who then gets the
            // first key.
            QStringList without;
            for (qsizetype p = part.keys.size(); p < personCount; ++p)
                without << exercise.persons[p].name;
            warning(part.at, QStringLiteral("%1 has no key for %2: the first key is taken for them")
                                 .arg(what, without.join(QStringLiteral(", "))));
            while (part.keys.size() < personCount)
                part.keys << part.keys.first();
        } else if (part.keys.size() > personCount) {
            warning(part.at, QStringLiteral("%1 has %2 keys for %3 persons: the last %4 are not used")
                                 .arg(what)
                                 .arg(part.keys.size())
                                 .arg(personCount)
                                 .arg(part.keys.size() - personCount));
            part.keys.resize(personCount);
        }
        // The keys now match the persons one to one, so the same index serves both lists.
        for (int p = 0; p < part.keys.size(); ++p)
            if (part.keys[p].isEmpty())
                warning(part.at,
                        QStringLiteral("%1 has an empty key for %2").arg(what, exercise.persons[p].name));
    }
};

} // namespace

QString Problem::text(const QString& file) const {
    const QString where = at.line > 0 ? QStringLiteral("%1:%2:%3: ").arg(file).arg(at.line).arg(at.column)
                                      : file + QStringLiteral(": ");
    return where + (severity == Severity::Warning ? QStringLiteral("warning: ") : QString()) + message;
}

Reading read(QByteArrayView bytes) {
    Reader reader;
    // Callers can pass bytes that did not come through readFile, so the limit is tested here too,
    // before the bytes are scanned and parsed.
    if (bytes.size() > MaxFileSize) {
        reader.error({}, QStringLiteral("the file is larger than %1 KiB; a lesson file is at most that")
                             .arg(MaxFileSize / 1024));
        return reader.reading;
    }
    // Done before the parse so that a file in another encoding gets a message that tells the user
    // what to do, at the exact character, rather than an error in the parser's own terms.
    if (const qsizetype bad = invalidUtf8At(bytes); bad >= 0) {
        reader.error(positionOfByte(bytes, bad),
                     QStringLiteral("the file is not UTF-8 text here (save it as UTF-8)"));
        return reader.reading;
    }
    try {
        const toml::table root = toml::parse(std::string_view(bytes.data(), std::size_t(bytes.size())));
        reader.readLesson(root);
    } catch (const toml::parse_error& failure) {
        // A syntax error ends the parse before readLesson runs, so it is the only problem reported
        // and there is no lesson.
        const std::string_view description = failure.description();
        reader.error(positionOf(failure.source()),
                     QString::fromUtf8(description.data(), qsizetype(description.size())));
    }
    return reader.reading;
}

Reading readFile(const QString& path) {
    Reader reader;
    const QFileInfo info(path);
    // exists() follows a link to its target, so a broken link must be tested first or it would be
    // reported as no such file. The order of the later tests counts too: a folder is also not a
    // regular file and would otherwise get the less helpful message.
    if (info.isSymLink() && !info.exists()) {
        reader.error({}, QStringLiteral("the file is a link that leads to no file (or round in a loop)"));
    } else if (!info.exists()) {
        reader.error({}, QStringLiteral("there is no such file"));
    } else if (info.isDir()) {
        reader.error({}, QStringLiteral("this is a folder, not a lesson file"));
    } else if (!info.isFile()) {
        reader.error(
            {}, QStringLiteral("this is no regular file (a device, a pipe or a socket), not a lesson file"));
    } else if (info.size() > MaxFileSize) {
        reader.error({}, QStringLiteral("the file is larger than %1 KiB; a lesson file is at most that")
                             .arg(MaxFileSize / 1024));
    } else {
        QFile file(path);
        // The path may lead to something else by now than when QFileInfo looked at it, so the
        // opened file is asked again whether it is sequential, as a pipe would be.
        if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
            reader.error({}, QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
        } else {
            // Asks for one byte more than is permitted. If the file has grown since its size was
            // checked, read() gets MaxFileSize + 1 bytes and reports it as too large, instead of
            // parsing a part cut off at the limit.
            const QByteArray bytes = file.read(MaxFileSize + 1);
            // A failed read can also return an empty or short array, so the error state is tested
            // before the bytes are parsed as if they were the whole file.
            if (file.error() != QFileDevice::NoError)
                reader.error({}, QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
            else
                return read(bytes);
        }
    }
    return reader.reading;
}

} // namespace Lesson
