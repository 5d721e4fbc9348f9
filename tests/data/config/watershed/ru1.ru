routing unit 1 of subbasin 1
0.35    | value 1
2.5    | value 2
0    | value 3
0.04    | value 4
1    | value 5
2    | value 6
3    | value 7
4    | value 8
5    | value 9
6    | value 10
1 0.2   share of HRU 1
2 0.3   share of HRU 2
3 0.1   share of HRU 3
4 0.25   share of HRU 4
5 0.15   share of HRU 5
6 0.0   share of HRU 6
