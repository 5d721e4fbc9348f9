routing unit 1 of subbasin 2
0.5    | value 1
1.5    | value 2
40.0    | value 3
0.02    | value 4
0    | value 5
0    | value 6
0    | value 7
0    | value 8
0    | value 9
0    | value 10
1 0.4   share of HRU 1
2 0.6   share of HRU 2
3 0.0   share of HRU 3
4 0.0   share of HRU 4
5 0.0   share of HRU 5
6 0.0   share of HRU 6
