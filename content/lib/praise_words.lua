-- Word i is spoken by the sound voice/praise<i> and shown by the picture praise/word<i>.
return { "Well done!", "Great job!", "Wonderful!", "You did it!", "Very good!", "Fantastic!" }
