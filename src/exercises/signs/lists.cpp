// The fill procedures of the seven lists: each writes every slot of its list, so a
// fill also restores the slots an earlier run emptied.

#include <exercises/signs/m10d4.h>

void M10d4::kerdlista() {
    for (int slot = 0; slot < Signs::QuestionSlots; ++slot)
        Questions[slot] = QString::fromUtf16(Signs::questionRows[slot].question);
}

void M10d4::kulcslista() {
    for (int slot = 0; slot < Signs::QuestionSlots; ++slot)
        AllowedKeys[slot] = QString::fromUtf16(Signs::questionRows[slot].allowed);
}

void M10d4::kulcs2lista() {
    for (int slot = 0; slot < Signs::QuestionSlots; ++slot)
        ForbiddenKeys[slot] = QString::fromUtf16(Signs::questionRows[slot].forbidden);
}

void M10d4::mond1lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        Openings[slot] = QString::fromUtf16(Signs::sentenceRows[slot].opening);
}

void M10d4::mond2lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        Endings[slot] = QString::fromUtf16(Signs::sentenceRows[slot].ending);
}

void M10d4::kerd1lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        Stems[slot] = QString::fromUtf16(Signs::sentenceRows[slot].stem);
}

void M10d4::kerd2lista() {
    for (int slot = 0; slot < Signs::SentenceSlots; ++slot)
        GapKeys[slot] = QString::fromUtf16(Signs::sentenceRows[slot].gapKey);
}
