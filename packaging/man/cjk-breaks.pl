#!/usr/bin/perl
# Lets troff break lines of Chinese and Japanese text, which has no spaces to break
# at: a break point (\:) after each character a line may end on, and the text set
# flush left, as stretching the few spaces of such a line would leave gaps in it.
# The NAME section is left as it is: whatis reads it as text.
#   perl -CSD -i cjk-breaks.pl PAGE
use strict;
use warnings;
use utf8;

my $cjk = qr/[\p{Han}\p{Hiragana}\p{Katakana}\x{3000}-\x{303F}\x{FF01}-\x{FF60}\x{30FC}]/;
# Punctuation a line must not start with, and that which it must not end with.
my $closing = qr/[、。，．：；！？）」』】〕〉》ー]/;
my $opening = qr/[（「『【〔〈《]/;
my $section = 0;
while (my $line = <>) {
    $section++ if $line =~ /^\.SH/;
    if ($line =~ /^\.TH/) {
        print $line, ".ad l\n";
        next;
    }
    $line =~ s/((?!$opening)$cjk)(?=$cjk|[A-Za-z0-9\\(])(?!$closing)/$1\\:/g
        if $section >= 2 && $line !~ /^[.']/;
    print $line;
}
