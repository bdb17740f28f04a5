#pragma once
// The language rule: the system language Italian selects Italian, French selects French, any
// other selects English. It is never stored; every caller asks anew at the moment of use.

enum class Language { Italian, French, English };

// Applies the rule to the system language of this moment.
Language CurrentLanguage();
